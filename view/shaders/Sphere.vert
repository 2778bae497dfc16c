// One screen-facing quad per sphere, on the plane through its centre.
// QUAD_MARGIN comes from ImpostorShaders.cpp, as the hidden-sphere finder has it.
attribute vec3 center;
attribute float radius;
attribute vec2 corner;
uniform float outlineMargin;
varying vec3 eyeCenter;
varying float centerTerm;
varying float inverseRadius;
varying vec3 eyePoint;
void main() {
    vec4 c = gl_ModelViewMatrix * vec4(center, 1.0);
    eyeCenter = c.xyz;
    float d2 = max(dot(c.xyz, c.xyz), 1e-12);
    centerTerm = d2 - radius * radius;
    inverseRadius = 1.0 / radius;
    // Under perspective the silhouette is a little larger than the radius; the
    // margin also covers the stretch of spheres away from the view axis.
    float grow = sqrt(d2 / max(centerTerm, 1e-12)) * QUAD_MARGIN;
    eyePoint = c.xyz + vec3(corner * (radius * grow - outlineMargin * c.z), 0.0);
    gl_Position = gl_ProjectionMatrix * vec4(eyePoint, 1.0);
}
