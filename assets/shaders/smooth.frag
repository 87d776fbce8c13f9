// Smooths the stairs along the edges of a picture drawn with one sample a pixel. Where the brightness of a pixel and
// its four neighbours spans enough, it looks for the edge's direction in the diagonal neighbours and averages the
// picture along that direction, up to four pixels either way for edges that are nearly level or upright. An average
// that strays beyond the neighbours' brightness has crossed another edge, and the shorter one is taken.
uniform sampler2D picture;

out vec4 fragment;

// Colours are premultiplied: a pixel that shows nothing reads as middle grey, so that the outline of a model over
// nothing is found as well as one over the ground.
float Brightness(vec4 color) {
    return dot(color.rgb + (1.0 - color.a) * 0.5, vec3(0.299, 0.587, 0.114));
}

vec4 At(vec2 pixel) {
    return texture(picture, pixel / vec2(textureSize(picture, 0)));
}

float Beside(ivec2 here, ivec2 step) {
    return Brightness(texelFetch(picture, clamp(here + step, ivec2(0), textureSize(picture, 0) - 1), 0));
}

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec4 middle = texelFetch(picture, here, 0);
    float m = Brightness(middle);
    float n = Beside(here, ivec2(0, 1));
    float s = Beside(here, ivec2(0, -1));
    float e = Beside(here, ivec2(1, 0));
    float w = Beside(here, ivec2(-1, 0));
    float darkest = min(m, min(min(n, s), min(e, w)));
    float brightest = max(m, max(max(n, s), max(e, w)));
    if (brightest - darkest < max(1.0 / 24.0, brightest / 8.0)) {
        fragment = middle;
        return;
    }

    float ne = Beside(here, ivec2(1, 1));
    float nw = Beside(here, ivec2(-1, 1));
    float se = Beside(here, ivec2(1, -1));
    float sw = Beside(here, ivec2(-1, -1));
    vec2 along = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float damping = max((nw + ne + sw + se) / 32.0, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -4.0, 4.0);

    vec2 centre = gl_FragCoord.xy;
    vec4 near = (At(centre - along / 6.0) + At(centre + along / 6.0)) / 2.0;
    vec4 far = near / 2.0 + (At(centre - along / 2.0) + At(centre + along / 2.0)) / 4.0;
    float reach = Brightness(far);
    fragment = reach < darkest || reach > brightest ? near : far;
}
