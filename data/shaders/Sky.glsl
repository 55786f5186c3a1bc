// The background: a gradient over the whole picture.
#ifdef VERTEX
uniform vec4 top, bottom;
out vec4 color;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    color = vec4(mix(top.rgb, bottom.rgb, corner.y), 1);
    gl_Position = vec4(corner * 2 - 1, 1, 1);
}
#else
in vec4 color;
out vec4 result;

void main() { result = color; }
#endif
