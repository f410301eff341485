# Installing Rivo like a desktop program: `cmake --install` to any prefix (default /usr/local)
# and the Debian package made from the same rules.
#
# The layout is fixed because the programs rely on it: each finds the other in its own folder,
# and its read-only data at ../share/rivo from there (data/ProgramFolder.cpp).
#   bin/                              rivomdl, rivoui, rivoresults, rivoverify, rivo
#   libexec/                          rivomdl-window (the progress window rivomdl hands a run to)
#   share/rivo/                       halvconv.csv, the help book and its pictures
#   share/applications/               rivo.desktop
#   share/mime/packages/              rivo.xml: the .st1 and .ac2 file types
#   share/icons/hicolor/<size>/       the program and file-type icons
#   share/man/man1/                   rivomdl.1.gz, rivoui.1.gz, rivoresults.1.gz, rivo.1.gz
#   share/bash-completion/completions/  rivoresults
#   share/doc/rivo/                   README.md, copyright, changelog.gz, examples/
set(RIVO_INSTALL_BINDIR bin)
set(RIVO_INSTALL_DATADIR share/rivo)
set(RIVO_INSTALL_DOCDIR share/doc/rivo)

set(rivo_desktop ${CMAKE_SOURCE_DIR}/resources/desktop)
install(FILES ${rivo_desktop}/rivo.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/completion/rivoresults DESTINATION share/bash-completion/completions)
install(FILES ${rivo_desktop}/rivo-mime.xml DESTINATION share/mime/packages RENAME rivo.xml)
install(DIRECTORY ${rivo_desktop}/icons/hicolor DESTINATION share/icons)

# Manual pages and the change log go out compressed, as Debian wants them; -n leaves the time
# stamp out, so the same page gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(rivo_compressed)
foreach(source resources/man/rivomdl.1 resources/man/rivoui.1 resources/man/rivoresults.1 resources/man/rivo.1
               resources/changelog)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_SOURCE_DIR}/${source} > ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source}
    COMMENT "Compressing ${name}")
  list(APPEND rivo_compressed ${compressed})
endforeach()
add_custom_target(rivo_compressed_docs ALL DEPENDS ${rivo_compressed})
list(FILTER rivo_compressed INCLUDE REGEX "\\.1\\.gz$")
install(FILES ${rivo_compressed} DESTINATION share/man/man1)
install(FILES ${CMAKE_BINARY_DIR}/compressed/changelog.gz DESTINATION ${RIVO_INSTALL_DOCDIR})

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/resources/copyright
  DESTINATION ${RIVO_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${RIVO_INSTALL_DOCDIR}/examples
  FILES_MATCHING PATTERN "*.st1")

include(RivoPackaging)
