# Libraries from Debian packages, each wrapped once in an interface target.

find_package(PkgConfig REQUIRED)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
# NetCDF export of results (rivoresults netcdf).
pkg_check_modules(NETCDF REQUIRED IMPORTED_TARGET netcdf)

# wxBase only: the data and engine libraries never see a GUI header.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS base xml)
add_library(rivo_wxbase INTERFACE)
target_include_directories(rivo_wxbase SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(rivo_wxbase INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(rivo_wxbase INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(rivo_wxbase INTERFACE ${wxWidgets_LIBRARIES})

unset(wxWidgets_LIBRARIES)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core adv html net xml base)
add_library(rivo_wxgui INTERFACE)
target_include_directories(rivo_wxgui SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(rivo_wxgui INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(rivo_wxgui INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(rivo_wxgui INTERFACE ${wxWidgets_LIBRARIES})

find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
