/*
 * Checks where the layout puts rectangles, how text shares and fills its room, and what the audit
 * reports. Tests build a small tree, change it and measure it straight away; none runs a frame in
 * between, so positions must be current whenever they are read. Most compare through IsAt, which
 * takes left, bottom, width and height on the screen.
 */
#include "engine/ui/inspection.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "support/canvas_test.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P4(IsAt, left, bottom, width, height, "") {
    const Rect rect = arg.ScreenRect();
    *result_listener << rect.min.x << ", " << rect.min.y << ", " << rect.Size().x << " by " << rect.Size().y;
    // One tolerance covers all four numbers together, as the length of their combined difference.
    return glm::distance(Vec4(rect.min, rect.Size()), Vec4(left, bottom, width, height)) < 0.1f;
}

class UiLayout : public CanvasTest {
protected:
    // A size of 0 along an axis fills the parent there: {0, 80} in the root gives the full 1920 by
    // 80, centred at y = 500.
    static RectTransform& Item(Object& parent, Vec2 size = {}) {
        return RectTransform::Create(parent, "Item").Sized(size);
    }

    static Text& Label(Object& object, std::string words) {
        Text& text = object.Add<Text>();
        text.SetText(std::move(words));
        return text;
    }
};

TEST_F(UiLayout, TheReferenceSizeFitsEveryScreen) {
    // The scale is the smaller of width / 1920 and height / 1080, and the other side gains units.
    // For 960 by 720 that is 0.5, so the canvas is 1920 by 1440.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{1280, 720}, {1920, 1080}}, {{960, 720}, {1920, 1440}}, {{1260, 540}, {2520, 1080}}};
    for (const auto& [screen, units] : cases) {
        Screen::SetSize(screen);
        EXPECT_LT(glm::distance(canvas.Transform().Size(), units), 0.01f);
        EXPECT_THAT(canvas.Transform(), IsAt(0, 0, screen.x, screen.y));
    }
}

TEST_F(UiLayout, AnchorsPlaceRectangles) {
    EXPECT_THAT(Item(root).Place(Align::TopRight, {-10, -20}, {100, 50}), IsAt(1810, 1010, 100, 50));
    // The insets go left, top, right, bottom: 1920 - 1 - 3 = 1916 wide and 1080 - 2 - 4 = 1074
    // high.
    EXPECT_THAT(Item(root).Stretch({1, 2, 3, 4}), IsAt(1, 4, 1916, 1074));
    EXPECT_THAT(Item(root).Dock(Align::Top, 100, {10, 20}), IsAt(10, 960, 1900, 100));
    EXPECT_THAT(Item(root).Dock(Align::Left, 100, {10, 20}), IsAt(10, 20, 100, 1040));
    EXPECT_THAT(Item(root, {0, 80}), IsAt(0, 500, 1920, 80));
}

TEST_F(UiLayout, ScaleAndRotationActAboutThePivot) {
    Object& parent = Box(root, {500, 500}, {200, 100});
    RectTransform& child = RectTransform::Of(Box(parent, {100, 0}, {100, 50}));
    parent.SetLocalScale(Vec3(2.0f));
    parent.SetLocalRotation(Euler(0, 0, 90));
    // The parent turns about its lower left corner, (500, 500). The child's corner offsets,
    // 100..200 by 0..50, double to 200..400 by 0..100, and a quarter turn anticlockwise puts them
    // at x 400..500, y 700..900.
    EXPECT_THAT(child, IsAt(400, 700, 100, 200));
    EXPECT_TRUE(child.ContainsScreenPoint({450, 850}));
    EXPECT_FALSE(child.ContainsScreenPoint({650, 520}));

    child.SetScreenPosition({300, 200});
    EXPECT_LT(glm::distance(child.ScreenPosition(), {300, 200}), 0.01f);

    // A scale of zero cannot be undone to find the point in the child's own space, so even the
    // spot it shrinks to must not count as inside.
    parent.SetLocalScale(Vec3(0.0f));
    EXPECT_FALSE(child.ContainsScreenPoint({500, 500}));
}

TEST_F(UiLayout, ARowSharesWhatIsLeftAndFollowsChangesAtOnce) {
    Object& row = Box(root, {}, {1000, 100});
    row.Add<RowLayout>(10.0f, Insets(20));
    RectTransform& fixed = Item(row, {340, 40});
    RectTransform& one = Item(row).Flexible();
    RectTransform& two = Item(row).Flexible(2);
    RectTransform& overlay = Item(row);
    overlay.ignoreLayout = true;
    // Of 1000, padding takes 40, two gaps 20 and the fixed item 340. The 600 left are shared 1 to
    // 2.
    EXPECT_THAT(fixed, IsAt(20, 30, 340, 40));
    EXPECT_THAT(one, IsAt(370, 20, 200, 60));
    EXPECT_THAT(two, IsAt(580, 20, 400, 60));
    EXPECT_THAT(overlay, IsAt(0, 0, 1000, 100));

    one.Owner().SetActive(false);
    // The hidden item's gap goes with it: 960 - 340 - 10 = 610.
    EXPECT_THAT(two, IsAt(370, 20, 610, 60));
}

TEST_F(UiLayout, ALongTextGivesWayBeforeAShortOne) {
    Object& row = Box(root, {}, {400, 100});
    row.Add<RowLayout>();
    Text& name = Label(Item(row).Owner(), "A name far too long for the row it is in");
    Text& price = Label(Item(row).Owner(), "250");
    EXPECT_FLOAT_EQ(price.Transform().Length(0), price.PreferredLength(0));
    EXPECT_NEAR(name.Transform().Length(0), 400 - price.PreferredLength(0), 0.1f);
}

TEST_F(UiLayout, AFittedColumnGrowsWithItsWrappedText) {
    RectTransform& column = RectTransform::Of(Box(root, {}, {0, 0})).Fit(false, true);
    column.Owner().Add<ColumnLayout>(10.0f, Insets(5));
    Text& text = Label(Item(column.Owner()).Owner(), "wheel wheel wheel");
    text.size = 50;
    text.wrap = true;
    RectTransform& last = Item(column.Owner(), {0, 30});

    // Just the text's width plus padding, so rounding must not wrap it. One line is 60 high;
    // padding, gap and last item add 10 + 10 + 30 = 50.
    column.sizeDelta.x = text.PreferredLength(0) + 10;
    EXPECT_NEAR(column.Length(1), 60 + 50, 0.01f);
    column.sizeDelta.x = 160;
    EXPECT_THAT(column, IsAt(0, 0, 160, 3 * 60 + 50));
    EXPECT_THAT(last, IsAt(5, 5, 150, 30));
    EXPECT_FALSE(text.Overflows());
}

TEST_F(UiLayout, AGridWrapsByWidthColumnsOrRows) {
    RectTransform& area = RectTransform::Of(Box(root, {}, {330, 0})).Fit(false, true);
    GridLayout& grid = area.Owner().Add<GridLayout>();
    grid.spacing = {10, 10};
    for (int i = 0; i < 4; ++i) Item(area.Owner());
    RectTransform& fifth = Item(area.Owner());
    // Three cells and two gaps take 320 of the 330, so five items need two rows: 2 * 100 + 10 =
    // 210.
    EXPECT_THAT(area, IsAt(0, 0, 330, 210));
    EXPECT_THAT(fifth, IsAt(110, 0, 100, 100));

    grid.columns = 2;
    // A cell width of 0 shares out the room: (330 - 10) / 2 = 160.
    grid.cellSize.x = 0;
    EXPECT_THAT(fifth, IsAt(0, 0, 160, 100));

    // Rows win over the columns still set, and cells now fill downwards: the fifth tops the third
    // column.
    grid.rows = 2;
    grid.cellSize.x = 100;
    EXPECT_THAT(fifth, IsAt(220, 110, 100, 100));
}

TEST_F(UiLayout, TagsTakeNoRoomAndOtherBracketsAreText) {
    Text& plain = Label(Item(root).Owner(), "a < b <i>");
    Text& tagged = Label(Item(root).Owner(), "a < " + Colored("b", kBlack) + "</color> <i>");
    EXPECT_EQ(tagged.PlainText(), plain.GetText());
    EXPECT_EQ(tagged.PreferredLength(0), plain.PreferredLength(0));
}

TEST_F(UiLayout, TheAuditFindsWhatShrinkingCannotMend) {
    Text& text = Label(Box(root, {}, {0, 40}), "Überholen ×2");
    text.Transform().sizeDelta.x = text.PreferredLength(0) * 0.7f;
    EXPECT_THAT(UiInspection::Audit(), ElementsAre());

    // At 80 percent the text is still wider than its 70 percent of room; the default limit let it
    // shrink enough.
    text.minScale = 0.8f;
    EXPECT_THAT(UiInspection::Audit(), ElementsAre(HasSubstr("overflows")));
    // A character the typeface lacks, then the first byte of a UTF-8 sequence that breaks off.
    // Together they must give exactly one finding.
    text.SetText("車\xE2");
    EXPECT_THAT(UiInspection::Audit(), ElementsAre(HasSubstr("typeface lacks")));
    text.SetTerm("NoSuch");
    EXPECT_THAT(UiInspection::Audit(), ElementsAre(HasSubstr("\"NoSuch\" has no translation")));
}

}  // namespace
}  // namespace kv
