// One triangle over the part of the view above the horizon. Below the horizon the sky has the horizon's colour,
// which the target is cleared to, so it is not drawn there.

uniform vec3 uCorner;  // The ray through the bottom left of the view, and its steps to the other sides.
uniform vec3 uAcross;
uniform vec3 uUpwards;

out vec3 vRay;  // Not normalised, so that it varies evenly over the view.

void main() {
    // Places in the view run 0..1 across and up. How far the ray through one points above the horizon grows
    // evenly from the middle.
    vec2 rising = vec2(uAcross.y, uUpwards.y);
    float middle = uCorner.y + (rising.x + rising.y) * 0.5;
    float spread = (abs(rising.x) + abs(rising.y)) * 0.5;

    vec2 place;
    if (middle - spread >= 0.0) {
        // All sky.
        place = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2);
    } else if (middle + spread < 0.0) {
        place = vec2(0.0);  // None: the triangle covers nothing.
    } else {
        // The horizon crosses the view, within a place's length of its middle: a triangle with one side on it
        // and reaching far beyond the view covers all that lies above it.
        const float kReach = 8.0;
        vec2 up = normalize(rising);
        vec2 foot = vec2(0.5) - up * (middle / length(rising));
        vec2 along = vec2(-up.y, up.x);
        place = foot + (gl_VertexID == 0 ? -along : gl_VertexID == 1 ? along : up) * kReach;
    }

    vRay = uCorner + uAcross * place.x + uUpwards * place.y;
    gl_Position = vec4(place * 2.0 - 1.0, 1.0, 1.0);
}
