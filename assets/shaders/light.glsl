// The light of a view, shared by both stages. Light is summed as the square of what the screen shows.

uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;

vec3 Ambient(vec3 normal) {
    // A little more from the sun's side, so that shapes still read in the shade.
    return mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5) * (1.0 + 0.2 * dot(normal, uToSun));
}

vec3 Sunlight(vec3 normal) {
    return uSunLight * max(dot(normal, uToSun), 0.0);
}

// Leaves dark and middle tones alone and rolls bright ones off towards white.
vec3 ToneMap(vec3 light) {
    return sqrt(light * inversesqrt(1.0 + 0.8 * light * light));
}
