in vec4 color;
#ifdef GLOSSY
in vec4 facingAndGloss;
flat in vec3 halfway;
#endif

out vec4 fragment;

void main() {
    fragment = color;
#ifdef GLOSSY
    float aim = dot(normalize(facingAndGloss.xyz), halfway);
    float spot = clamp((aim - 0.9) * 10.0, 0.0, 1.0);
    fragment.rgb += spot * spot * facingAndGloss.w * color.a;
#endif
}
