// Instanced meshes. Light is worked out here, at the vertices; with GLOSSY the fragment shader adds a highlight.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in float tinted;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec2 glossAndGlow;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform float unlit;

out vec4 color;
#ifdef GLOSSY
out vec4 facingAndGloss;
flat out vec3 halfway;
#endif

const vec3 toSun = normalize(vec3(-0.3, 0.78, -0.55));
// Shade is cool rather than grey, which keeps the colours bright.
const vec3 shade = vec3(0.6, 0.58, 0.7);

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = viewProjection * vec4(world, 1.0);

    vec3 unscaled = normal / (row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz);
    vec3 facing = normalize(vec3(dot(row0.xyz, unscaled), dot(row1.xyz, unscaled), dot(row2.xyz, unscaled)));

    // A level surface shows exactly its own colour.
    float sun = clamp((dot(facing, toSun) + 0.35) / (toSun.y + 0.35), 0.0, 1.12);
    vec3 light = mix(mix(shade, vec3(1.0), sun), vec3(1.0), max(glossAndGlow.y, unlit));
    float alpha = paint.a * tint.a;
    color = vec4(paint.rgb * mix(vec3(1.0), tint.rgb, tinted) * light * alpha, alpha);

#ifdef GLOSSY
    facingAndGloss = vec4(facing, glossAndGlow.x);
    // A second, lower light for the highlight, so that it sits on rounded sides and never washes out flat tops.
    halfway = normalize(normalize(eye - world) + vec3(-0.75, 0.35, -0.55));
#endif
}
