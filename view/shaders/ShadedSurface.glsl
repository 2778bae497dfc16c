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
vec4 FixedFunctionLight(vec3 n, vec3 lightDir, vec3 halfDir) {
    float nl = max(dot(n, lightDir), 0.0);
    vec4 colour = gl_FrontLightModelProduct.sceneColor + gl_FrontLightProduct[0].ambient
                + nl * gl_FrontLightProduct[0].diffuse;
    if (nl > 0.0)
        colour += SpecularPower(max(dot(n, halfDir), 0.0), gl_FrontMaterial.shininess)
                * gl_FrontLightProduct[0].specular;
    return vec4(clamp(colour.rgb, 0.0, 1.0), gl_FrontMaterial.diffuse.a);
}
// The part of the pixel inside an outline where the ray's discriminant f is 0.
// Smoothing: f over its change per pixel is the distance to it in pixels, and
// alpha to coverage hands the part to the samples of a multisampled frame.
// Otherwise a pixel is in or out, at no cost.
#if SMOOTH_EDGES
float EdgeCoverage(float f) {
    return clamp(0.5 + f / max(fwidth(f), 1e-30), 0.0, 1.0);
}
#else
float EdgeCoverage(float f) {
    return f < 0.0 ? 0.0 : 1.0;
}
#endif
// The window depth of an eye-space point; only z and w of its projection count.
float WindowDepth(vec3 eye) {
    float clipZ = gl_ProjectionMatrix[2][2] * eye.z + gl_ProjectionMatrix[3][2];
    float clipW = gl_ProjectionMatrix[2][3] * eye.z + gl_ProjectionMatrix[3][3];
    return (gl_DepthRange.diff * clipZ / clipW + gl_DepthRange.near + gl_DepthRange.far) * 0.5;
}
