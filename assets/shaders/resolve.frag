// Averages a premultiplied picture of twice the size, and gives it plain alpha.

uniform sampler2D uSource;

in vec2 vUv;
out vec4 oColor;

void main() {
    vec4 mean = texture(uSource, vUv);
    oColor = vec4(mean.rgb / max(mean.a, 0.004), mean.a);
}
