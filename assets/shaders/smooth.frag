// Smooths the stairs along the edges of a picture drawn with one sample a pixel. Where the brightness of a pixel and
// its four neighbours spans enough, it looks for the edge's direction in the diagonal neighbours and averages the
// picture along that direction, up to a pixel either way. An average that strays beyond the neighbours' brightness has
// crossed another edge, and the shorter one is taken.
//
// The nine pixels around this one are read once, and every average is mixed from them: a driver that works out both
// sides of a branch reads no more for the pixels on an edge than for the others.
//
// With UNDER, the interface, drawn onto a layer of its own, is laid over the smoothed picture.
uniform sampler2D picture;
#ifdef UNDER
uniform sampler2D layer;
#endif

out vec4 fragment;

// Colours are premultiplied: a pixel that shows nothing reads as middle grey, so that the outline of a model over
// nothing is found as well as one over the ground.
float Brightness(vec4 color) {
    return dot(color.rgb + (1.0 - color.a) * 0.5, vec3(0.299, 0.587, 0.114));
}

vec4 Smoothed() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(picture, 0) - 1;
    // Row by row from the bottom left; 4 is this pixel.
    vec4 around[9];
    float bright[9];
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            around[y * 3 + x] = texelFetch(picture, clamp(here + ivec2(x - 1, y - 1), ivec2(0), last), 0);
            bright[y * 3 + x] = Brightness(around[y * 3 + x]);
        }
    }
    float m = bright[4], n = bright[7], s = bright[1], e = bright[5], w = bright[3];
    float darkest = min(m, min(min(n, s), min(e, w)));
    float brightest = max(m, max(max(n, s), max(e, w)));
    if (brightest - darkest < max(1.0 / 24.0, brightest / 8.0)) return around[4];

    float sw = bright[0], se = bright[2], nw = bright[6], ne = bright[8];
    vec2 along = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float damping = max((nw + ne + sw + se) / 32.0, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -2.0, 2.0);

    // The picture between pixel centres, mixed from the four pixels around each point.
    vec2 points[4] = vec2[4](-along / 6.0, along / 6.0, -along / 2.0, along / 2.0);
    vec4 at[4];
    for (int i = 0; i < 4; ++i) {
        vec2 size = abs(points[i]);
        bool left = points[i].x < 0.0;
        vec4 level = mix(around[4], left ? around[3] : around[5], size.x);
        vec4 beside = points[i].y < 0.0 ? mix(around[1], left ? around[0] : around[2], size.x)
                                        : mix(around[7], left ? around[6] : around[8], size.x);
        at[i] = mix(level, beside, size.y);
    }
    vec4 near = (at[0] + at[1]) / 2.0;
    vec4 far = near / 2.0 + (at[2] + at[3]) / 4.0;
    float reach = Brightness(far);
    return reach < darkest || reach > brightest ? near : far;
}

void main() {
#ifdef UNDER
    vec4 over = texelFetch(layer, ivec2(gl_FragCoord.xy), 0);
    fragment = over + (1.0 - over.a) * Smoothed();
#else
    fragment = Smoothed();
#endif
}
