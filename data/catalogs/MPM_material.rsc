# The order of the slots in the map dialogs: the surface, its highlights, then light through and from it.
# Within a group the shader's own order holds. A grouped parameter needs a sorting order from 1 to 40.
GroupCount = 3
Group0.Order = 1
Group1.Order = 2
Group2.Order = 3

default_slot_diffuse_color.Group = Group0
default_slot_diffuse_color.SortingOrder = 1
default_slot_ambient_occlusion.Group = Group0
default_slot_ambient_occlusion.SortingOrder = 2
default_slot_normal.Group = Group0
default_slot_normal.SortingOrder = 3
default_slot_height.Group = Group0
default_slot_height.SortingOrder = 4

default_slot_specular_color.Group = Group1
default_slot_specular_color.SortingOrder = 1
default_slot_specular_glossiness.Group = Group1
default_slot_specular_glossiness.SortingOrder = 2
default_slot_specular_anisotropy_direction.Group = Group1
default_slot_specular_anisotropy_direction.SortingOrder = 3

default_slot_transparency.Group = Group2
default_slot_transparency.SortingOrder = 1
default_slot_clarity.Group = Group2
default_slot_clarity.SortingOrder = 2
default_slot_opacity.Group = Group2
default_slot_opacity.SortingOrder = 3
default_slot_emissive_color.Group = Group2
default_slot_emissive_color.SortingOrder = 4
