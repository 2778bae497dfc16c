// The nearest hit of the open tube, its inside where the ray passes its end; the
// inside is lit with the outward normal, as the fixed pipeline lights the back
// faces of a quadric.
uniform float rodRadius;
uniform vec3 lightDir;
uniform vec3 halfDir;
// The ray through the pixel comes from the pixel's window position, not from
// the quad: a rod then has the same outline whichever piece of it is drawn.
uniform vec4 windowToRay; // ray x, y = window x, y * xy + zw; z = -1
varying vec3 axisStart;
varying vec3 axisDir;
varying vec2 pieceRange;
void main() {
    vec3 rayDir = vec3(gl_FragCoord.xy * windowToRay.xy + windowToRay.zw, -1.0);
    vec3 m = rayDir - dot(rayDir, axisDir) * axisDir;
    vec3 q = dot(axisStart, axisDir) * axisDir - axisStart;
    float mm = dot(m, m);
    float mq = dot(m, q);
    // mq^2 - mm (q.q - r^2) with the cancellation done exactly: |q| is the
    // viewer's distance from the axis, many thousand times the radius, and the
    // plain form would lose the radius to float rounding.
    vec3 mxq = cross(m, q);
    float disc = mm * rodRadius * rodRadius - dot(mxq, mxq);
    float part = OutlinePart(FiltersInside(disc));
    if (part <= 0.0 || mm < 1e-12)
        discard;
    float root = sqrt(max(disc, 0.0));
    vec3 hit = rayDir * ((-mq - root) / mm);
    float s = dot(hit - axisStart, axisDir);
    if (s < pieceRange.x || s > pieceRange.y) {
        hit = rayDir * ((-mq + root) / mm);
        s = dot(hit - axisStart, axisDir);
        if (s < pieceRange.x || s > pieceRange.y)
            discard;
    }
    gl_FragDepth = OutlineDepth(hit, part);
    gl_FragColor = OutlineColour(FixedFunctionLight((hit - axisStart - s * axisDir) / rodRadius, lightDir, halfDir), part);
}
