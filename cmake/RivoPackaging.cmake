# The Debian package: `cpack -G DEB` in the build folder makes rivo_<version>_<arch>.deb from the
# install rules, installed under /usr. Library dependencies come from dpkg-shlibdeps; the outside
# programs that the editor starts are named here.

set(RIVO_PACKAGE_MAINTAINER "Rivo maintainers <maintainers@rivo.example.org>"
  CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${RIVO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "contaminant fate and transport model for stream reaches")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The rivo package is built for the distribution's Python 3.11 and needs NumPy. Plots are drawn by
# gnuplot; images and movies are saved through ImageMagick and ffmpeg; PDF
# links of the help open with xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gnuplot-nox | gnuplot, python3 (>= 3.11), python3 (<< 3.12), python3-numpy")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "imagemagick, ffmpeg, xdg-utils")
# The long description; CPack puts the summary above it and indents it as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Rivo simulates the fate and transport of contaminants in a stream reach:
dissolved and sorbed to particles, in the water column and in an active
sediment bed, in one dimension and in time, with decay, volatilization,
settling, burial, resuspension, pore-water exchange and time-varying loadings.

The package holds the model program rivomdl, which runs a project file in a
progress window or in batch mode, the editor rivoui, which builds
projects, runs the model and shows the results as tables and plots, and the
Python package rivo with the rivo command, which load, change and run
projects in process and give their results as NumPy arrays.")

include(CPack)
