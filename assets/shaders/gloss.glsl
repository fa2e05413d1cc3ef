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

// What lies in a direction, as a surface of that roughness sees it. The skyline is put a little low: cars are
// seen from above, and it should run along their flanks.
vec3 Surroundings(vec3 ray, float blur) {
    float height = ray.y + 0.1;
#ifdef STUDIO
    float lamps = Band(abs(ray.x) - 0.26, 0.13, blur) * Band(ray.z, 0.8, blur * 2.0) * step(0.0, ray.y) * 3.4;
    // Panels on the walls: a low row that is brightest at its foot, and a thin strip above it.
    float panels = Band(ray.x * ray.z - 0.06, 0.44, blur + 0.08);
    lamps += Band(height - 0.14, 0.14, blur) * (2.4 - 6.5 * clamp(height, 0.0, 0.3)) * panels;
    lamps += Band(height - 0.52, 0.035, blur) * 2.0;
    return uGround * 0.5 + uHorizon * max(height, 0.0) + vec3(0.96, 0.98, 1.0) * lamps;
#else
    float hills = 0.07 * ray.x * ray.z * (ray.x * ray.x * 4.0 - 2.0);
    float rise = max(height, 0.0);
    vec3 sky = mix(uHorizon * uHorizon * 2.0, uZenith * uZenith * 1.2 + 0.06, rise * 1.25 / (rise + 0.25));
    sky += Band(ray.y - 0.62 + hills * 6.0 + ray.x * 0.15, 0.08, blur + 0.14) * 0.75;  // A bank of cloud.
    vec3 land = uGround * uGround * (0.6 - 2.0 * min(height, 0.0));
    return mix(land, sky, clamp((height + hills) / blur + 0.5, 0.0, 1.0));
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
    float coat = mix(0.045 + 0.06 * polish * polish * polish, 0.45, edge * edge * (1.0 - facing)) * polish * uFinish.z;
    // Bent outwards at the very rim, which would else mirror the dark ground behind it as a speckled outline.
    vec3 mirrored = ray + normal * (edge * edge * edge * edge * 0.35);
    vec3 around = Surroundings(mirrored, 0.025 + rough * rough * rough * 3.0) * (0.7 + 0.3 * sunny);

    vec3 diffuse = Ambient(normal) + Sunlight(normal) * sunny + lamp;
    // Metal takes its brightness from what it mirrors, but keeps most of its own hue.
    vec3 sheen = mix(vec3(dot(around, vec3(0.3, 0.5, 0.2))), around, 0.35);
    vec3 base = albedo * mix(diffuse, diffuse * (0.17 + 0.3 * facing) + sheen * 0.5, metallic);

    float glint = dot(ray, uToSun);
    float exposed = sunny * clamp(dot(normal, uToSun) * 8.0, 0.0, 1.0);
    vec3 highlight = (albedo + 0.04) * (Lobe(glint, 4.0) * 0.9 * metallic) +
                     Lobe(glint, 6.0 + 900.0 * polish * polish * polish) * (0.15 * gloss + 4.5 * polish * polish);

    return base * (1.0 - coat) + around * coat + uSunLight * highlight * exposed + uEmission;
}
