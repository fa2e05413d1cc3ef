// Copies the scene to its target, smoothing edges (ANTIALIAS) and streaking it outwards (RADIAL_BLUR). The streaks
// are blurry by nature, so they are drawn first at a quarter of the width and height (STREAKS) and stretched over the
// picture: in the copy, or, where the scene was drawn in its target and nothing else is done to it, blended over it
// (STREAKS_OVER), which leaves the middle alone.

uniform sampler2D uSource;
uniform sampler2D uStreaks;
uniform vec2 uTexel;
uniform float uStreak;

in vec2 vUv;
out vec4 oColor;

vec3 At(vec2 uv) {
    return texture(uSource, uv).rgb;
}

#ifdef ANTIALIAS
float Brightness(float x, float y) {
    return dot(At(vUv + vec2(x, y) * uTexel), vec3(0.35, 0.5, 0.15));
}

// Finds the direction of an edge from the four corners of the pixel, and averages along it.
vec3 Centre() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(-0.5, 0.5) - Brightness(0.5, -0.5);
    vec2 along = vec2(rising + falling, falling - rising);
    float contrast = length(along);
    along /= min(abs(along.x), abs(along.y)) * 2.0 + contrast * 0.35 + 1e-4;
    along *= clamp(contrast * 16.0 - 0.6, 0.0, 1.0) * 0.5 * uTexel;
    return (At(vUv + along) + At(vUv - along)) * 0.5;
}
#else
vec3 Centre() {
    return texelFetch(uSource, ivec2(gl_FragCoord.xy), 0).rgb;
}
#endif

// The middle, where the cars are, stays sharp.
float Strength(vec2 outwards) {
    return clamp(dot(outwards, outwards) * 8.0 - 0.3, 0.0, 1.0);
}

// How much of the streaks covers the scene.
float Cover(vec2 uv) {
    return min(Strength(uv - 0.5) * 4.0, 0.85);
}

#if defined(STREAKS)
void main() {
    // Jitter makes three taps look like many.
    vec2 outwards = vUv - 0.5;
    vec2 stride = outwards * (-uStreak * Strength(outwards) / 3.0);
    vec2 first = vUv + stride * fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
    oColor = vec4((At(first) + At(first + stride) + At(first + stride * 2.0)) / 3.0, 1.0);
}
#elif defined(STREAKS_OVER)
void main() {
    float cover = Cover(vUv);
    if (cover <= 0.0) discard;
    oColor = vec4(At(vUv), cover);
}
#else
void main() {
    vec3 color = Centre();
#ifdef RADIAL_BLUR
    color = mix(color, texture(uStreaks, vUv).rgb, Cover(vUv));
#endif
    oColor = vec4(color, 1.0);
}
#endif
