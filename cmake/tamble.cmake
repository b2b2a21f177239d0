# --- tamble layer: the course shell, activities, exercises and games over the book framework ----------
course_layer(tamble src/vu/tamble)
target_link_libraries(tamble PUBLIC orvo platform)
course_layer_tests(tamble tests/vu/tamble)
