# What `cmake --install` installs, and the Debian package that `cpack` makes of it. All of data/ is inside the program.
include(GNUInstallDirs)

# The program has a folder of its own, because a site may put plug-ins, manuals and installation.ini beside it.
set(program_folder lib/zepir)
install(TARGETS zepir zepir-xls zepir-signatures DESTINATION ${program_folder})
file(RELATIVE_PATH program /${CMAKE_INSTALL_BINDIR} /${program_folder}/zepir)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/link)
file(CREATE_LINK ${program} ${PROJECT_BINARY_DIR}/link/zepir SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/link/zepir TYPE BIN)

install(FILES cmake/zepir.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/bitmapy/logo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME zepir.svg)
install(FILES data/installation.ini DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The ZEPIR developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "information system for a Czech doctor's or dentist's practice")
set(CPACK_PACKAGE_DESCRIPTION "Keeps the patients' cards and accounts, and bills the care to the health insurers.
Several stations can share one data folder.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded while the program runs, which the linked libraries do not tell; the transfer, scanner, archive, sheet,
# barcode and cipher libraries among them, loaded at their first use.
string(REPLACE "libzint.so." "libzint" zint_package ${ZINT_SONAME})
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, breeze-icon-theme, fonts-liberation, fonts-dejavu-core, libcurl4, libsane1, \
libzip4, libxlsxwriter4, ${zint_package}, libssl3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils")
include(CPack)
