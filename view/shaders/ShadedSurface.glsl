// What the fragment shaders of the spheres and the rods share: the lighting of
// the fixed-function pipeline for one directional light and a distant viewer,
// worked out per pixel; the coverage of outline pixels; the window depth.
// It comes before each fragment shader's own code (ImpostorShaders.cpp).

// x^s as (1 - s ln(1/x) / 32)^32 with ln(1/x) to second order: within 2.2 of
// 255 levels of pow() for every shininess from 10 up, at a fraction of its cost
// on a software renderer, where pow is a logarithm and an exponential per pixel.
float SpecularPower(float x, float s) {
    float u = 1.0 - x;
    float y = max(1.0 - s * u * (1.0 + 0.5 * u) * 0.03125, 0.0);
    y *= y; y *= y; y *= y; y *= y;
    return y * y;
}
// The products of the fixed pipeline's light and the material, as it forms
// them, handed over by ImpostorShaders.cpp: reading the built-in state
// uniforms costs Mesa's software renderer a twelfth of the frame.
uniform vec4 litAmbient; // emission and both ambient terms, with the diffuse alpha
uniform vec4 litDiffuse;
uniform vec4 litSpecular;
uniform float litShininess;
vec4 FixedFunctionLight(vec3 n, vec3 lightDir, vec3 halfDir) {
    float nl = max(dot(n, lightDir), 0.0);
    vec3 colour = litAmbient.rgb + nl * litDiffuse.rgb;
    if (nl > 0.0)
        colour += SpecularPower(max(dot(n, halfDir), 0.0), litShininess) * litSpecular.rgb;
    return vec4(clamp(colour, 0.0, 1.0), litAmbient.a);
}
// The window depth of an eye-space point; only z and w of its projection count.
float WindowDepth(vec3 eye) {
    float clipZ = gl_ProjectionMatrix[2][2] * eye.z + gl_ProjectionMatrix[3][2];
    float clipW = gl_ProjectionMatrix[2][3] * eye.z + gl_ProjectionMatrix[3][3];
    return (gl_DepthRange.diff * clipZ / clipW + gl_DepthRange.near + gl_DepthRange.far) * 0.5;
}
// How much of a pixel an outline covers, from how far the pixel's centre lies
// inside it in widths of the smoothing filter (negative outside); a hard
// outline needs only the sign. OUTLINE (from ImpostorShaders.cpp) says what
// the pass draws:
//   OUTLINE_HARD: a pixel is in or out, at no cost;
//   OUTLINE_BACKDROP, OUTLINE_FRINGE: the outline widened by half the filter
//     and seen through it, which keeps every pixel inside whole and fades
//     those outside. The backdrop pass draws it all, the faded pixels only
//     over the background (OutlineDepth); the fringe pass only the faded
//     ones, blended over a hard pass, and, whole, those a sixty-fourth of a
//     filter inside, which the hard pass may have missed by the rounding of
//     their rays;
//   OUTLINE_SAMPLES: the part of the pixel inside, seen through the filter,
//     for alpha to coverage to hand to the samples of a multisampled frame.
float OutlinePart(float inside) {
#if OUTLINE == OUTLINE_HARD
    return inside < 0.0 ? 0.0 : 1.0;
#elif OUTLINE == OUTLINE_FRINGE
    return inside < 0.015625 ? clamp(1.0 + inside, 0.0, 1.0) : 0.0;
#elif OUTLINE == OUTLINE_SAMPLES
    return clamp(0.5 + inside, 0.0, 1.0);
#else
    return clamp(1.0 + inside, 0.0, 1.0);
#endif
}
// How far inside the outline where f is 0 a pixel lies, in widths of the
// filter, edgeWidth pixels: f over the length of its change from one pixel to
// the next, and over the width.
uniform float edgeWidth;
float FiltersInside(float f) {
#if OUTLINE == OUTLINE_HARD
    return f;
#else
    return f / max(edgeWidth * length(vec2(dFdx(f), dFdy(f))), 1e-30);
#endif
}
// The colour a pixel of an outline writes. A faded pixel of the backdrop pass
// lies over the background, whose colour and alpha it is mixed with here,
// which spares every pixel the blending; elsewhere the part goes out as
// alpha, for the blending or the samples.
uniform vec4 backdrop;
vec4 OutlineColour(vec4 lit, float part) {
#if OUTLINE == OUTLINE_BACKDROP
    return mix(backdrop, vec4(lit.rgb, 1.0), part);
#else
    return vec4(lit.rgb, part);
#endif
}
// The depth a pixel of an outline writes: its own, but in the backdrop pass a
// faded pixel keeps the far plane's, so that it is drawn only over the
// background and whatever is drawn behind it later still shows.
float OutlineDepth(vec3 eye, float part) {
#if OUTLINE == OUTLINE_BACKDROP
    if (part < 1.0)
        return gl_DepthRange.far;
#endif
    return WindowDepth(eye);
}
