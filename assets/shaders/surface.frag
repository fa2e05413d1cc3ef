// See surface.vert. Blended results are premultiplied.

uniform vec3 uHaze;
in vec4 vColor;
out vec4 oColor;

#ifdef BLENDED
uniform float uCovers;  // 0 adds light without hiding what is behind.
in float vAlpha;
#endif
#ifdef TEXTURE
uniform sampler2D uTexture;
in vec2 vUv;
#endif
#ifdef DETAIL
uniform sampler2D uDetail;
uniform float uRipple;
in vec2 vDetailUv;
#endif
#ifdef GLOSSY
#include "light.glsl"
#include "gloss.glsl"
in vec3 vNormal;
in vec3 vToEye;
#ifdef LAMP
in vec3 vLamp;
#else
const vec3 vLamp = vec3(0.0);
#endif
#endif

#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
uniform float uShadowSpread;
in vec3 vShadowPoint;
#ifdef MATTE
in vec3 vShade;
#endif

float Tap(float x, float y) {
    return texture(uShadowMap, vShadowPoint + vec3(vec2(x, y) * uShadowSpread, 0.0));
}

float Sunny() {
    // Shadows fade out before the map ends, and beyond it the fade alone makes the surface sunlit.
    vec3 fromMiddle = abs(vShadowPoint - 0.5);
    float outwards = max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z);
#ifdef SOFT_SHADOWS
    // Three lookups are worth skipping there. A single one, taken by the software rasteriser, is not: it runs both
    // sides of a branch.
    if (outwards >= 0.5) return 1.0;
    float sunny = (Tap(0.25, 0.95) + Tap(0.7, -0.7) + Tap(-0.95, -0.25)) / 3.0;
#else
    float sunny = texture(uShadowMap, vShadowPoint);
#endif
    return min(sunny + max(outwards * 10.0 - 4.0, 0.0), 1.0);
}
#else
float Sunny() {
    return 1.0;
}
#endif

void main() {
    vec4 pattern = vec4(1.0);
#ifdef TEXTURE
    pattern = texture(uTexture, vUv);
#endif
#if defined(DETAIL) && !defined(WATER)
    pattern.rgb *= texture(uDetail, vDetailUv).r + 0.5;
#endif

#if defined(GLOSSY)
    vec3 normal = vNormal;
#ifdef WATER
    vec2 slope = vec2(texture(uDetail, vDetailUv + uRipple).r, texture(uDetail, vDetailUv.yx - uRipple).r);
    normal.xz += (slope - 0.5) * 0.5;
#endif
    vec3 albedo = vColor.rgb * pattern.rgb * pattern.rgb;
    vec3 color = ToneMap(GlossyLight(albedo, normalize(normal), normalize(vToEye), Sunny(), vLamp));
#elif defined(SHADOWS)
    vec3 color = mix(vShade, vColor.rgb, Sunny()) * pattern.rgb;
#else
    vec3 color = vColor.rgb * pattern.rgb;
#endif

    float depth = vColor.a * sqrt(abs(vColor.a));
    float clearness = 1.0 / (1.0 + max(depth, 0.0));
#ifdef BLENDED
    oColor = vec4(mix(uHaze * uCovers, color, clearness), uCovers) * (vAlpha * pattern.a);
#else
    oColor = vec4(mix(uHaze, color, clearness), 1.0);
#endif
}
