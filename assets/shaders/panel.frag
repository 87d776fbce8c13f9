uniform sampler2D atlas;

in vec2 uv;
in vec4 color;

out vec4 fragment;

void main() {
    fragment = color * texture(atlas, uv);
}
