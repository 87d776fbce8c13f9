// Pictures and letters share one shader, so that they can share a draw call. Colours are premultiplied.

uniform sampler2D atlas;

in vec2 uv;
in vec4 color;
// For a letter's distance field: its value at the edge, and how fast coverage rises there.
flat in vec2 field;

out vec4 fragment;

void main() {
    vec4 texel = texture(atlas, uv);
    float coverage = clamp((texel.a - field.x) * field.y + 0.5, 0.0, 1.0);
    fragment = color * (field.y > 0.0 ? vec4(coverage) : texel);
}
