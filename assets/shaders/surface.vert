// Every mesh. One of MATTE, GLOSSY and UNLIT is defined.
#include "light.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uToClip;
uniform mat4 uToWorld;
uniform vec3 uNormalScale;  // Undoes what uneven scaling does to a normal.
uniform vec4 uHazePlane;    // Gives the distance ahead of the eye, in haze distances.
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uEye;

out vec4 vColor;  // a: haze distance. MATTE: as shown in the sun. GLOSSY: the squared surface colour.

#ifdef BLENDED
out float vAlpha;
#endif
#ifdef TEXTURE
out vec2 vUv;
#endif
#ifdef DETAIL
uniform float uDetailScale;
out vec2 vDetailUv;
#endif
#ifdef SHADOWS
uniform mat4 uToShadow;
uniform float uShadowTexel;  // m
out vec3 vShadowPoint;
#ifdef MATTE
out vec3 vShade;  // As shown in shadow.
#endif
#endif
#ifdef GLOSSY
out vec3 vNormal;
out vec3 vToEye;
#endif

#ifdef LAMP
uniform vec4 uLampPlace;  // w: 1 / range
uniform vec3 uLampLight;
#ifdef GLOSSY
out vec3 vLamp;
#endif

vec3 Lamplight(vec3 point, vec3 normal) {
    vec3 toLamp = (uLampPlace.xyz - point) * uLampPlace.w;
    float reach = length(toLamp) + 1e-4;
    float fade = max(1.0 - reach, 0.0);
    return uLampLight * fade * fade * max(dot(normal, toLamp) / reach, 0.0);
}
#endif

void main() {
    vec4 world = uToWorld * vec4(aPosition, 1.0);
    gl_Position = uToClip * world;
    vec4 color = aColor * uColor;
    vColor.a = dot(uHazePlane, world);

#ifdef UNLIT
    vColor.rgb = color.rgb + sqrt(uEmission);
#else
    vec3 normal = normalize(mat3(uToWorld) * (aNormal * uNormalScale));
    vec3 albedo = color.rgb * color.rgb;
#ifdef TWO_SIDED
    if (dot(normal, uEye - world.xyz) < 0.0) normal = -normal;
#endif
#endif

#ifdef MATTE
    vec3 shade = albedo * Ambient(normal) + uEmission;
#ifdef LAMP
    shade += albedo * Lamplight(world.xyz, normal);
#endif
    vColor.rgb = ToneMap(shade + albedo * Sunlight(normal));
#ifdef SHADOWS
    vShade = ToneMap(shade);
#endif
#endif

#ifdef GLOSSY
    vColor.rgb = albedo;
    vNormal = normal;
    vToEye = uEye - world.xyz;
#ifdef LAMP
    vLamp = Lamplight(world.xyz, normal);
#endif
#endif

#ifdef SHADOWS
    vec3 lift = normal * 1.5;
#ifdef GLOSSY
    // A spoiler or a mirror is thinner than a texel, and its shadow on the paint below would flicker.
    lift += uToSun * 13.0;
#endif
    vShadowPoint = (uToShadow * vec4(world.xyz + lift * uShadowTexel, 1.0)).xyz;
#endif
#ifdef DETAIL
    // Skewed by height, so that steep faces are not streaked.
    vDetailUv = (world.xz + world.y * vec2(0.7, -0.5)) * uDetailScale;
#endif
#ifdef TEXTURE
    vUv = aUv;
#endif
#ifdef BLENDED
    vAlpha = color.a;
#endif
}
