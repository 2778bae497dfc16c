// A rod is one quad on the image plane (z = -1 in eye space) that holds the
// pictures of both end caps, so it covers the tube from any side, end-on too.
// The fragment shader takes each pixel's ray from its window position.
// A quad may hold only a piece of its rod (fractions of the way from start to
// end); the axis is still the whole rod's, so a piece is drawn to the last bit
// as the whole rod would be.
attribute vec3 start;
attribute vec3 end;
attribute vec2 piece;
attribute vec2 corner;
uniform float rodRadius;
uniform float outlineMargin;
varying vec3 axisStart;
varying vec3 axisDir;
varying vec2 pieceRange;
// Image-plane radius of a sphere of the rod's radius about p, with the margin of
// the sphere quads.
float ImageRadius(vec3 p) {
    float d2 = max(dot(p, p), 1e-12);
    return rodRadius * sqrt(d2 / max(d2 - rodRadius * rodRadius, 1e-12)) * QUAD_MARGIN / -p.z;
}
void main() {
    vec3 rodStart = (gl_ModelViewMatrix * vec4(start, 1.0)).xyz;
    vec3 rodEnd = (gl_ModelViewMatrix * vec4(end, 1.0)).xyz;
    float axisLength = length(rodEnd - rodStart);
    axisStart = rodStart;
    axisDir = (rodEnd - rodStart) / max(axisLength, 1e-12);
    pieceRange = piece * axisLength;
    vec3 a = rodStart + (rodEnd - rodStart) * piece.x;
    vec3 b = rodStart + (rodEnd - rodStart) * piece.y;
    // Only the part in front of the near plane has a picture.
    float nearZ = -gl_ProjectionMatrix[3][2] / (gl_ProjectionMatrix[2][2] - 1.0) - rodRadius;
    if (a.z > nearZ && b.z > nearZ) {
        gl_Position = vec4(2.0, 2.0, 0.0, 1.0);
        return;
    }
    if (a.z > nearZ)
        a += (b - a) * ((nearZ - a.z) / (b.z - a.z));
    else if (b.z > nearZ)
        b += (a - b) * ((nearZ - b.z) / (a.z - b.z));
    vec2 pa = a.xy / -a.z, pb = b.xy / -b.z;
    float ra = ImageRadius(a) + outlineMargin, rb = ImageRadius(b) + outlineMargin;
    vec2 along = pb - pa;
    along = dot(along, along) > 1e-16 ? normalize(along) : vec2(1.0, 0.0);
    vec2 across = vec2(-along.y, along.x) * max(ra, rb);
    vec2 p = (corner.y < 0.0 ? pa - along * ra : pb + along * rb) + across * corner.x;
    vec4 clip = gl_ProjectionMatrix * vec4(p, -1.0, 1.0);
    gl_Position = vec4(clip.xy / clip.w, 0.0, 1.0);
}
