/*
 * Renders small interface scenes and checks the pixels that come out, or the number of draw calls
 * they took. The fixture lays a black image under everything, so in the tests that draw white on
 * it the red channel reads as coverage: 255 is full, 128 is half, 0 is nothing. Tests build
 * objects under the root, take a screenshot and look up points given in canvas units.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/canvas_test.h"

namespace kv {
namespace {

class UiDrawing : public CanvasTest {
protected:
    UiDrawing() {
        // A quarter of the 1920 by 1080 canvas, so one pixel spans 4 units. RedAt relies on this
        // ratio, and it flips y because the canvas counts upwards and the bitmap's rows downwards:
        // (300, 300) reads column 75, row 269 - 75 = 194.
        Screen::SetSize({480, 270});
        root.Add<Image>(kBlack);
    }

    /// The red of the pixel at a point of the canvas, 0..255.
    static int RedAt(const Bitmap& shot, int x, int y) { return shot.At(x / 4, shot.height - 1 - y / 4).r; }

    static int InkOf(const Bitmap& shot) {
        int ink = 0;
        for (const PackedColor& pixel : shot.pixels) ink += pixel.r;
        return ink;
    }
};

TEST_F(UiDrawing, ShapesCoverWhatTheyShould) {
    Image& gauge = Box(root, {0, 0}, {400, 400}).Add<Image>(kWhite, Image::kRound);
    gauge.ringWidth = 100;
    gauge.fill = Image::Fill::Radial;
    gauge.fillAmount = 0.75f;

    Object& window = Box(root, {600, 0}, {800, 800});
    window.Add<Mask>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    // Reaches from x = 700 to 2700, but the mask ends at 1400. The shadow lies 40 lower, from y =
    // 60 to 660, so (1000, 80) sees only the shadow and (696, 690) sees neither shape.
    Box(window, {100, 100}, {2000, 600}).Add<Image>().shadow = {kWhite, {0, -40}, 8};

    const Bitmap shot = Graphics::Screenshot();
    const struct {
        int x, y, red;
        const char* place;
    } cases[] = {
        {300, 300, 255, "first quarter"},
        {100, 100, 255, "third quarter"},
        {100, 300, 0, "unfilled quarter"},
        {220, 220, 0, "hole"},
        {390, 10, 0, "corner"},
        {1000, 400, 128, "faded middle"},
        {700, 400, 128, "faded edge"},
        {696, 690, 0, "past the edge"},
        {1000, 80, 128, "shadow"},
        {1404, 400, 0, "masked"},
    };
    for (const auto& [x, y, red, place] : cases) EXPECT_NEAR(RedAt(shot, x, y), red, 2) << place;
}

TEST_F(UiDrawing, GlassShowsTheSceneBehindItBlurred) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.background = Camera::Background::Color;
    camera.backgroundColor = Color{1.0f, 0.0f, 0.0f};
    Box(root, {0, 0}, {1920, 1080}).Add<BlurImage>().spriteBlending = 0.0f;

    const Bitmap shot = Graphics::Screenshot();
    // Blurring an even red must leave it even, also near the left and right borders.
    for (const int x : {20, 960, 1900}) EXPECT_NEAR(RedAt(shot, x, 540), 255, 3) << x;
}

// A gauge's segment is drawn round the segment alone; its cuts must keep their soft edges.
TEST_F(UiDrawing, ASegmentOfARingKeepsItsEdges) {
    // The middle lies on a pixel's centre, 100.5 pixels from the corner, and the first cut runs along its row.
    Image& segment = Box(root, {2, 2}, {800, 800}).Add<Image>(kWhite, Image::kRound);
    segment.ringWidth = 200;
    segment.fill = Image::Fill::Radial;
    // Angles run clockwise from the top: the segment starts pointing right and hangs 20 degrees
    // below that row.
    segment.fillStart = 90.0f;
    segment.fillSweep = 20.0f;

    const Bitmap shot = Graphics::Screenshot();
    const struct {
        int x, y, red;
        const char* place;
    } cases[] = {
        {700, 396, 255, "inside"},
        {700, 400, 128, "on the first cut"},
        {700, 404, 0, "beyond the first cut"},
        {688, 324, 255, "near the other cut"},
        {662, 252, 0, "beyond the other cut"},
        {556, 372, 0, "hole"},
    };
    for (const auto& [x, y, red, place] : cases) EXPECT_NEAR(RedAt(shot, x, y), red, 2) << place;
}

TEST_F(UiDrawing, BoxesIconsAndTextShareADrawCall) {
    Box(root, {}, {10, 10}).Add<Image>();
    Graphics::DrawFrame();
    // The count is taken with plain images already on screen, so the added ones must join the
    // calls these need.
    const int before = Graphics::LastFrameStats().drawCalls;
    for (int i = 0; i < 10; ++i) {
        Object& box = Box(root, {i * 150, 0}, {140, 140});
        box.Add<Image>(kWhite, 20.0f).shadow = {kBlack, {}, 10};
        box.Add<Image>(Sprite::Icon("car"));
        box.Add<Text>().SetText("Car");
    }
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrameStats().drawCalls, before);
}

TEST_F(UiDrawing, TextSurvivesAFullAtlas) {
    Text& text = root.AddChild("Text").Add<Text>();
    text.size = 600;
    // Keeps the text from being shrunk, so the glyphs really are drawn this large.
    text.minScale = 1;
    text.SetText("W");
    const int ink = InkOf(Graphics::Screenshot());
    ASSERT_GT(ink, 0);

    text.size = 1500;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        for (const bool bold : {true, false}) {
            text.bold = bold;
            text.SetText(std::string(1, letter));
            ASSERT_GT(InkOf(Graphics::Screenshot()), 0) << text.GetText();
        }
    }
    text.size = 600;
    text.SetText("W");
    // Equal ink shows that the letter comes back whole after 52 other large glyphs were drawn.
    EXPECT_EQ(InkOf(Graphics::Screenshot()), ink);
}

}  // namespace
}  // namespace kv
