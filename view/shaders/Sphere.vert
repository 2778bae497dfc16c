// One screen-facing quad per sphere, on the plane through its centre.
// QUAD_MARGIN comes from ImpostorShaders.cpp, as the hidden-sphere finder has it.
attribute vec3 center;
attribute float radius;
attribute vec3 corner; // x, y across the quad; z how far it reaches past its square
uniform float imagePixel; // a pixel's side on the image plane, one unit from the eye
uniform float edgeWidth;
varying vec3 eyeCenter;
varying vec2 offset;
varying float radiusSquared;
varying float inverseRadius;
varying float filtersPerDisc;
void main() {
    vec4 c = gl_ModelViewMatrix * vec4(center, 1.0);
    eyeCenter = c.xyz;
    float d2 = max(dot(c.xyz, c.xyz), 1e-12);
    float centerTerm = d2 - radius * radius;
    radiusSquared = radius * radius;
    inverseRadius = 1.0 / radius;
    // Under perspective the silhouette is a little larger than the radius; the
    // margin also covers the stretch of spheres away from the view axis.
    float grow = sqrt(d2 / max(centerTerm, 1e-12)) * QUAD_MARGIN;
    offset = corner.xy * (radius * grow - corner.z * c.z);
    // On this plane the fragment shader's discriminant falls by 2 |c|^2 r
    // sqrt(|c|^2 - r^2) a pixel across the outline (exactly so for a sphere on
    // the view axis, to a fraction of a percent within the view); the fragment
    // shader wants it in widths of the smoothing filter.
    float perPixel = 2.0 * d2 * radius * sqrt(max(centerTerm, 0.0)) * imagePixel;
    filtersPerDisc = 1.0 / max(perPixel * max(edgeWidth, 1e-6), 1e-30);
    vec3 eyePoint = c.xyz + vec3(offset, 0.0);
#if OUTLINE == OUTLINE_FRINGE
    // Moved towards the eye onto the plane of the outline, |c|^2 - r^2 over
    // |c|^2 of the way, which leaves its picture where it was.
    gl_Position = gl_ProjectionMatrix * vec4(eyePoint * (centerTerm / d2), 1.0);
#else
    gl_Position = gl_ProjectionMatrix * vec4(eyePoint, 1.0);
#endif
}
