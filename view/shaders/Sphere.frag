// The ray from the eye through the pixel, t * eyePoint, meets the sphere where
// t^2 |p|^2 - 2 t p.c + |c|^2 - r^2 = 0; the nearer root is the visible point.
varying vec3 eyeCenter;
varying float centerTerm;
varying float inverseRadius;
varying vec3 eyePoint;
uniform vec3 lightDir;
uniform vec3 halfDir;
void main() {
    float a = dot(eyePoint, eyePoint);
    float b = dot(eyePoint, eyeCenter);
    float disc = b * b - a * centerTerm;
    float coverage = EdgeCoverage(disc);
    if (coverage <= 0.0)
        discard;
    vec3 hit = eyePoint * ((b - sqrt(max(disc, 0.0))) / a);
    gl_FragDepth = WindowDepth(hit);
    gl_FragColor = FixedFunctionLight((hit - eyeCenter) * inverseRadius, lightDir, halfDir);
    gl_FragColor.a = coverage;
}
