# SVG sources to atlases.
