layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerField;

uniform vec2 screen;

out vec2 uv;
out vec4 color;
flat out vec2 field;

void main() {
    gl_Position = vec4((pixel / screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    uv = cornerUv;
    color = cornerColor;
    field = cornerField;
}
