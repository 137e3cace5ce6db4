# The Debian package made by `cpack -G DEB`. Included from the top-level
# CMakeLists.txt right before include(CPack).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintbox)
set(CPACK_PACKAGE_VENDOR "Tintbox developers")
set(CPACK_PACKAGE_CONTACT "Tintbox developers <tintbox@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/tintbox/")
# Installed into /usr below a staging folder given as DESTDIR, so that the
# launcher written at install time names /usr paths and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tintbox developers <tintbox@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The first line of the package description is the summary above. The decimal
# form is shown by an example: lintian takes a comma before a letter, as in
# "R,G,B", for a typing slip.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tintbox is a small colour picker for web work: choose a colour from 129 named
swatches, three RGB sliders, or typed decimal and hexadecimal values, and copy
it as RRGGBB, #RRGGBB or decimal values such as 255,99,71. Twenty favourites
live in a library panel.")
# The libraries come from dpkg-shlibdeps. The window needs a platform plugin,
# which the Qt libraries only recommend, and Qt's own texts in the user's
# language (buttons, file dialogs); the fonts stand in for the faces the
# window is laid out for, and give the Chinese translation its glyphs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, fonts-liberation, fonts-wqy-microhei")
