// A picture drawn before, laid pixel for pixel behind what has been drawn: where the depth is still that of
// the far plane.
#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(corner * 2 - 1, 1, 1);
}
#else
uniform sampler2D kept;
out vec4 result;

void main() { result = texelFetch(kept, ivec2(gl_FragCoord.xy), 0); }
#endif
