uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;  // Black without a disc.

#ifdef CLOUDS
uniform sampler2D uClouds;  // r: density, g: brightness
uniform vec3 uCloudColor;
uniform vec2 uCloudOffset;
uniform float uCloudThreshold;
#endif

in vec3 vRay;
out vec4 oColor;

void main() {
    vec3 ray = normalize(vRay);
    float height = max(ray.y, 0.0);
    vec3 color = mix(uHorizon, uZenith, height * 1.3 / (height + 0.3));

    float fromSun = 1.0 - dot(ray, uToSun);
    float glow = min(0.5 / (1.0 + fromSun * 30.0) * min(height * 12.0, 1.0) +
                     clamp((0.0007 - fromSun) * 4000.0, 0.0, 1.0) * step(0.0, ray.y), 1.0);
    color += (1.1 - color) * uSunColor * glow;

#ifdef CLOUDS
    vec2 cloud = texture(uClouds, ray.xz * (0.17 / (height + 0.16)) + uCloudOffset).rg;
    float cover = clamp((cloud.r - uCloudThreshold) * 7.0, 0.0, 1.0);
    vec3 shaded = mix(uCloudColor, uZenith, 0.22) * 0.9;
    color = mix(color, mix(shaded, uCloudColor, cloud.g), cover * (2.0 - cover) * min(height * 9.0, 0.95));
#endif

    // A trace of noise hides the steps of the gradient.
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    oColor = vec4(color + dither / 255.0, 1.0);
}
