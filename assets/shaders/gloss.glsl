// Paint, metal, glass and water: a coloured base under a clear coat, lit by the pixel.

uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uFinish;  // metallic, gloss, strength of mirror images
uniform vec3 uEmission;

// 1 inside -halfWidth..halfWidth, with edges that `blur` softens.
float Band(float place, float halfWidth, float blur) {
    return clamp((halfWidth - abs(place)) / blur + 0.5, 0.0, 1.0);
}

// What lies in a direction, as a surface of that roughness sees it.
vec3 Surroundings(vec3 ray, float blur) {
    float height = max(ray.y, 0.0);
#ifdef STUDIO
    vec3 room = mix(uGround, uHorizon + uSkyAmbient * 0.25, clamp(ray.y / blur * 0.5 + 0.5, 0.0, 1.0));
    float overhead = Band(abs(ray.x) - 0.24, 0.13, blur) * Band(ray.z, 0.72, blur * 2.0) * step(0.0, ray.y);
    float walls = Band(ray.y - 0.3, 0.09, blur) * Band(ray.x * ray.z, 0.4, blur * 2.0 + 0.1);
    return room + vec3(0.96, 0.98, 1.0) * (overhead * 3.2 + walls * 2.2 + height * 0.35);
#else
    vec3 sky = mix(uHorizon * uHorizon, uZenith * uZenith, sqrt(height) * 0.85) * 1.5;
    return mix(uGround * uGround, sky, clamp(ray.y / blur + 0.4, 0.0, 1.0));
#endif
}

// Falls from 1 like pow(cosine, sharpness), at a fraction of the cost.
float Lobe(float cosine, float sharpness) {
    float lobe = 1.0 / (1.0 + (1.0 - cosine) * sharpness);
    return lobe * lobe;
}

vec3 GlossyLight(vec3 albedo, vec3 normal, vec3 toEye, float sunny, vec3 lamp) {
    float metallic = uFinish.x;
    float gloss = uFinish.y;
    float rough = 1.0 - gloss;
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    vec3 ray = 2.0 * facing * normal - toEye;

    float edge = (1.0 - facing) * (1.0 - facing);
    float polish = gloss * gloss;
    float coat = mix(0.035 + 0.05 * polish * polish * polish, 0.55, edge * edge * (1.0 - facing)) * polish * uFinish.z;
    vec3 around = Surroundings(ray, 0.03 + rough * rough * 1.5) * (0.7 + 0.3 * sunny);

    vec3 diffuse = Ambient(normal) + Sunlight(normal) * sunny + lamp;
    // Metal takes its brightness from what it mirrors, but keeps most of its own hue.
    vec3 sheen = mix(vec3(dot(around, vec3(0.3, 0.5, 0.2))), around, 0.35);
    vec3 base = albedo * mix(diffuse, diffuse * 0.5 + sheen * 0.45, metallic);

    float glint = dot(ray, uToSun);
    float exposed = sunny * clamp(dot(normal, uToSun) * 8.0, 0.0, 1.0);
    vec3 highlight = (albedo + 0.04) * (Lobe(glint, 5.0) * 0.7 * metallic) +
                     Lobe(glint, 6.0 + 500.0 * polish * polish * polish) * (0.15 * gloss + 3.0 * polish * polish);

    return base * (1.0 - coat) + around * coat + uSunLight * highlight * exposed + uEmission;
}
