// A grid that fades into the sky, with a soft shadow under each object.
const float kReach = 2.2; // In radii of the scene.
uniform vec4 place;       // The middle, and the scene's radius.

#ifdef VERTEX
uniform mat4 toClip;
out vec2 offset;

void main() {
    offset = (vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2 - 1) * kReach;
    gl_Position = toClip * vec4(place.xy + offset * place.w, place.z, 1);
}
#else
uniform vec4 color, gridColor, shadowColor;
uniform vec4 shadows[3];
in vec2 offset;
out vec4 result;

void main() {
    vec2 cell = offset * 3;
    vec2 toLine = abs(fract(cell) - 0.5) / (fwidth(cell) + 0.008);
    vec3 ground = mix(gridColor.rgb, color.rgb, 0.45 + 0.55 * min(min(toLine.x, toLine.y), 1));
    for (int i = 0; i < 3; ++i) {
        vec2 fromMiddle = (place.xy + offset * place.w - shadows[i].xy) / shadows[i].z;
        float shade = max(1 - 0.6 * dot(fromMiddle, fromMiddle), 0);
        ground = mix(ground, shadowColor.rgb, shade * shade * shadows[i].w * shadowColor.a);
    }
    float fade = clamp(1.5 - 1.5 * dot(offset, offset) / (kReach * kReach), 0, 1);
    result = vec4(ground * fade, fade);
}
#endif
