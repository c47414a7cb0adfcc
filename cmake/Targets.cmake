# Every target is one of two kinds, each with a precompiled header that is built once and shared:
# `plain` knows the standard library and JSON, `qt` adds Qt.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

set(plain_headers
    <algorithm> <array> <chrono> <cmath> <deque> <functional> <map> <memory> <optional> <random> <set>
    <span> <string> <unordered_map> <variant> <vector> <nlohmann/json.hpp>)
set(qt_headers
    <QDateTime> <QDebug> <QEasingCurve> <QGraphicsObject> <QGraphicsScene> <QImage> <QObject> <QPainter>
    <QPainterPath> <QPointer> <QUrl>)

add_library(uses_plain INTERFACE)
target_include_directories(uses_plain INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(uses_plain INTERFACE nlohmann_json::nlohmann_json Threads::Threads)

add_library(uses_qt INTERFACE)
target_link_libraries(uses_qt INTERFACE uses_plain Qt6::Widgets Qt6::Svg Qt6::Network Qt6::WebSockets)

foreach(kind plain qt)
    add_library(pch_${kind} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(pch_${kind} PRIVATE uses_${kind})
    target_precompile_headers(pch_${kind} PRIVATE ${plain_headers} ${${kind}_headers})
endforeach()

# Gives `target` every source below `folder` but the programs' main.cpp files.
function(brix_sources target kind folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC uses_${kind})
    target_precompile_headers(${target} REUSE_FROM pch_${kind})
endfunction()

# brix_library(<folder> plain|qt [libraries...]): the folder as the static library brix_<folder>.
function(brix_library folder kind)
    add_library(brix_${folder} STATIC)
    brix_sources(brix_${folder} ${kind} ${folder})
    target_link_libraries(brix_${folder} PUBLIC ${ARGN})
    if(kind STREQUAL "qt")
        set_target_properties(brix_${folder} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    endif()
endfunction()

# brix_program(<name> <main source> [libraries...])
function(brix_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# brix_tests(<folder> plain|qt [libraries...]): the folder as the test program test_<folder>.
function(brix_tests folder kind)
    add_executable(test_${folder})
    brix_sources(test_${folder} ${kind} ${folder})
    target_include_directories(test_${folder} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test_${folder} PRIVATE ${ARGN} GTest::gmock test_main_${kind})
    set_target_properties(test_${folder} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
