# The Debian package, made by CPack (scripts/package.sh): the programs, the
# image set and the desktop files, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelvara)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Quelvara developers")
set(CPACK_PACKAGE_CONTACT "${QUELVARA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shape-placement game and demonstration of shape recognition")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A game for children: one object at a time appears turned and scaled at
random, and the player drags it onto the board cell that shows its
silhouette. Under the board the program writes Hu's seven moment
invariants of the object, and at the press of a button the computer
recognises the object itself by comparing them with those of all 30
objects. The objects are pictures or letters of the Turkish alphabet; the
interface is in Turkish or in English, as the desktop's language asks.
.
The companion command quelvara-lab measures images and the computer's
recognition over every pose, without a display.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The game is installed in bin/, not in games/, so that it is on every PATH
# (root's and sudo's too) and in the same place as in other prefixes; a
# package of the section "games" is expected to put its games in games/, and
# Quelvara is as much a lesson in shape recognition as a game.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUELVARA_HOMEPAGE}")
# The libraries the programs link are found by dpkg-shlibdeps. Qt loads its
# window-system plugins at run time, where dpkg-shlibdeps cannot see them:
# the X11 one is needed to open a window at all, the Wayland one serves
# Wayland sessions natively (X11 sessions and XWayland do without it), and
# the PulseAudio module lets the event sounds reach the sound server. Qt's
# translations put its own texts (the edit field's menu) in the game's
# language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libcanberra-pulse, qt6-translations-l10n")
include(CPack)
