# One static library per layer, made of every source under its folder, so adding a file needs no edit here.
function(course_layer name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()

# One GoogleTest executable per layer, from every test source under its folder.
function(course_layer_tests name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
    target_compile_definitions(${name}_tests PRIVATE
        COURSE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" COURSE_DIR="${COURSE_DIR}")
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
endfunction()

# Links a tool to the layers above the platform, so it knows every class they register.
function(course_link_upper_layers target)
    target_link_libraries(${target} PRIVATE tamble orvo)
endfunction()
