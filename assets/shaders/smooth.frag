// Smooths the stairs along the edges of a picture drawn with one sample a pixel. Where the brightness of a pixel and
// its four neighbours spans enough, it looks for the edge's direction in the diagonal neighbours and averages the
// picture along that direction, up to a pixel either way. An average that strays beyond the neighbours' brightness has
// crossed another edge, and the shorter one is taken.
//
// The nine pixels around this one are read once, and every average is mixed from them: a driver that works out both
// sides of a branch reads no more for the pixels on an edge than for the others.
uniform sampler2D picture;

out vec4 fragment;

// Colours are premultiplied: a pixel that shows nothing reads as middle grey, so that the outline of a model over
// nothing is found as well as one over the ground.
float Brightness(vec4 color) {
    return dot(color.rgb + (1.0 - color.a) * 0.5, vec3(0.299, 0.587, 0.114));
}

// The mean of the picture at `step` and at `-step` from this pixel's centre, each mixed from the four pixels around
// it. Opposite points mix opposite neighbours with the same weights, so the pair needs only the means of opposite
// pixels: `sides` of those left and right, `ends` of those below and above, `diagonal` of the two corners that the
// step points to.
vec4 Pair(vec2 step, vec4 middle, vec4 sides, vec4 ends, vec4 diagonal) {
    vec2 size = abs(step);
    vec2 rest = 1.0 - size;
    return rest.x * rest.y * middle + size.x * rest.y * sides + rest.x * size.y * ends + size.x * size.y * diagonal;
}

vec4 Smoothed() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    // The columns and rows either side, held to the picture.
    ivec2 low = max(here - 1, ivec2(0)), high = min(here + 1, textureSize(picture, 0) - 1);
    ivec3 columns = ivec3(low.x, here.x, high.x), rows = ivec3(low.y, here.y, high.y);
    // Row by row from the bottom left; 4 is this pixel.
    vec4 around[9];
    float bright[9];
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            around[y * 3 + x] = texelFetch(picture, ivec2(columns[x], rows[y]), 0);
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

    // The picture between pixel centres, at a sixth and a half of `along` either way.
    vec4 sides = (around[3] + around[5]) / 2.0;
    vec4 ends = (around[1] + around[7]) / 2.0;
    vec4 diagonal = (along.x < 0.0) == (along.y < 0.0) ? (around[0] + around[8]) / 2.0 : (around[2] + around[6]) / 2.0;
    vec4 near = Pair(along / 6.0, around[4], sides, ends, diagonal);
    vec4 far = (near + Pair(along / 2.0, around[4], sides, ends, diagonal)) / 2.0;
    float reach = Brightness(far);
    return reach < darkest || reach > brightest ? near : far;
}

void main() {
    fragment = Smoothed();
}
