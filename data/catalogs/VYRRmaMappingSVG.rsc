# The groups of an SVG file that fill each slot, separated by ";".
slot_diffuse_color.AssociatedSVGGroup = diffuse_color
slot_ambient_occlusion.AssociatedSVGGroup = ambient_occlusion
slot_normal.AssociatedSVGGroup = normal
slot_height.AssociatedSVGGroup = height
slot_specular_color.AssociatedSVGGroup = specular_color
slot_specular_glossiness.AssociatedSVGGroup = specular_glossiness
slot_specular_anisotropy_direction.AssociatedSVGGroup = specular_anisotropy_direction
slot_transparency.AssociatedSVGGroup = transparency
slot_clarity.AssociatedSVGGroup = clarity
slot_opacity.AssociatedSVGGroup = opacity
slot_emissive_color.AssociatedSVGGroup = emissive_color

# The resolution that a dropped SVG file sets.
dpiValue = 150
