uniform sampler2D uShapes;

in vec4 vColor;
in vec3 vPlace;
out vec4 oColor;

void main() {
    oColor = vColor * (texture(uShapes, vPlace.xy).r * clamp(vPlace.z, 0.0, 1.0));
}
