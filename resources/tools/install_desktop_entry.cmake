# Run at installation: writes the desktop entry with the absolute paths of the installed
# program and of its data directory, which becomes the program's working directory.
# Expects TARNOVEL_BINDIR, TARNOVEL_DATADIR and TARNOVEL_APPLICATIONS (relative to the
# prefix) and TARNOVEL_DESKTOP_TEMPLATE.
set(TARNOVEL_EXEC "${CMAKE_INSTALL_PREFIX}/${TARNOVEL_BINDIR}/tarnovel")
set(TARNOVEL_PATH "${CMAKE_INSTALL_PREFIX}/${TARNOVEL_DATADIR}")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TARNOVEL_APPLICATIONS}/tarnovel.desktop")
configure_file("${TARNOVEL_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
message(STATUS "Installing: ${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
