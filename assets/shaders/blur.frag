// One direction of a Gaussian blur: nine texels in five filtered taps. SHRINK only takes the picture down to a smaller
// size, with one filtered tap, as the blur would with a step of zero.

uniform sampler2D uSource;
uniform vec2 uStep;

in vec2 vUv;
out vec4 oColor;

vec3 Pair(float offset) {
    return texture(uSource, vUv + uStep * offset).rgb + texture(uSource, vUv - uStep * offset).rgb;
}

void main() {
#if defined(SHRINK)
    oColor = vec4(texture(uSource, vUv).rgb, 1.0);
#else
    oColor = vec4(texture(uSource, vUv).rgb * 0.2 + Pair(1.45) * 0.28 + Pair(3.35) * 0.12, 1.0);
#endif
}
