// The inputs are the fields of UiVertex, in order.
layout(location = 0) in vec4 aPositionAndUv;
layout(location = 1) in vec4 aFromCenters;
layout(location = 2) in vec4 aOutline;
layout(location = 3) in vec2 aCuts;
layout(location = 4) in vec3 aBands;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aSecondColor;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vFromCenters;
out vec2 vCuts;
out vec4 vColor;
flat out vec4 vOutline;
flat out vec3 vBands;
flat out vec4 vSecondColor;

void main() {
    gl_Position = vec4(aPositionAndUv.xy / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aPositionAndUv.zw;
    vFromCenters = aFromCenters;
    vCuts = aCuts;
    vColor = aColor;
    vOutline = aOutline;
    vBands = aBands;
    vSecondColor = aSecondColor;
}
