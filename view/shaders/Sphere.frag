// The ray from the eye through the pixel meets the quad at p = c + offset and
// the sphere at t p, where t^2 |p|^2 - 2 t p.c + |c|^2 - r^2 = 0; the nearer root
// is the visible point. The discriminant (p.c)^2 - |p|^2 (|c|^2 - r^2) is worked
// out as |p|^2 r^2 - |offset x c|^2: the plain form loses it to the rounding of
// numbers the square of the distance larger, and a highlight would shift with
// the last bit of the interpolation, from one cut of the quad to another.
varying vec3 eyeCenter;
varying vec2 offset;
varying float radiusSquared;
varying float inverseRadius;
varying float filtersPerDisc;
uniform vec3 lightDir;
uniform vec3 halfDir;
void main() {
    vec3 p = eyeCenter + vec3(offset, 0.0);
    vec3 cross = vec3(offset.y * eyeCenter.z, -offset.x * eyeCenter.z,
                      offset.x * eyeCenter.y - offset.y * eyeCenter.x);
    float a = dot(p, p);
    float b = dot(p, eyeCenter);
    float disc = a * radiusSquared - dot(cross, cross);
#if OUTLINE == OUTLINE_HARD
    float part = OutlinePart(disc);
#else
    float part = OutlinePart(disc * filtersPerDisc);
#endif
    if (part <= 0.0)
        discard;
    vec3 hit = p * ((b - sqrt(max(disc, 0.0))) / a);
    // The fringe keeps the depth of its quad, on the plane of the outline: the
    // depth test then passes it only over what lies behind the outline, before
    // any shading, and turns the sphere's own face away at once.
#if OUTLINE != OUTLINE_FRINGE
    gl_FragDepth = OutlineDepth(hit, part);
#endif
    gl_FragColor = OutlineColour(FixedFunctionLight((hit - eyeCenter) * inverseRadius, lightDir, halfDir), part);
}
