// Every box, ring, shadow, picture and glyph of the UI. Lengths are in pixels, and the result is premultiplied.
// One of ATLAS, PICTURE and BLURRED_SCENE says what the texture is; EDGELESS fills the inside of a large shape.
uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vFromCenters;  // Of the shape, and of its hole.
in vec2 vCuts;
in vec4 vColor;
flat in vec4 vOutline;  // Half size, corner radius, sharpness.
flat in vec3 vBands;    // Cuts needed, hole inset, border width.
flat in vec4 vSecondColor;

out vec4 fragColor;

// Negative inside the rounded box.
float DistanceToEdge(vec2 fromCenter) {
    vec2 beyond = abs(fromCenter) - vOutline.xy + vOutline.z;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vOutline.z;
}

float Coverage(float inside) {
    return clamp(inside + 0.5, 0.0, 1.0);
}

vec4 Surface() {
#if defined(PICTURE)
    vec4 texel = texture(uTexture, vUv);
    return vec4(texel.rgb * texel.a, texel.a) * vColor;
#elif defined(BLURRED_SCENE)
    return vec4(mix(texture(uTexture, vUv).rgb, vSecondColor.rgb, vSecondColor.a), 1.0) * vColor;
#elif defined(EDGELESS)
    return vColor;
#else
    return texture(uTexture, vUv).r * vColor;
#endif
}

void main() {
    fragColor = Surface();
#ifndef EDGELESS
    float distance = DistanceToEdge(vFromCenters.xy);
    vec4 border = vSecondColor * Coverage(distance + vBands.z) * step(0.0, vBands.z);
    fragColor = border + fragColor * (1.0 - border.a);

    float edge = Coverage(-distance * vOutline.w);
    float shape = vOutline.w < 1.0 ? smoothstep(0.0, 1.0, edge) : edge;
    float solid = Coverage(DistanceToEdge(vFromCenters.zw) + vBands.y);
    float kept = clamp(Coverage(vCuts.x) + Coverage(vCuts.y) + 1.0 - vBands.x, 0.0, 1.0);
    fragColor *= shape * solid * kept;
#endif
}
