layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aMix;  // x: 1 covers, 0 adds light. y: 0 at the floor, 1 where it is fully seen.
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uToClip;

out vec4 vColor;
out vec3 vPlace;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = vec4(aColor.rgb, aMix.x) * aColor.a;
    vPlace = vec3(aUv, aMix.y);
}
