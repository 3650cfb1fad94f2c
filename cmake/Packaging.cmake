# The Debian package: `cpack -G DEB` in a build configured with the prefix
# /usr (scripts/build-deb.sh does it all). Its dependencies are what the
# program links, found by dpkg-shlibdeps, and what it loads at run time
# without linking it.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonalis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Ardenvale)
set(CPACK_PACKAGE_CONTACT "Tonalis maintainers <maintainers@ardenvale.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Music reading through timed note drills")
set(CPACK_PACKAGE_DESCRIPTION
  "Tonalis Music Drills trains music reading one item at a time: notes on the\n"
  "treble, bass, alto and tenor staves and the grand staff, piano keys, guitar\n"
  "and bass guitar frets, and key signatures, each run counted, timed and\n"
  "scored. Students keep their best scores in score files of their own, and a\n"
  "teacher can lock the options with a password.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, never linked: the Qt platform plugins (xcb, wayland),
# the SQLite driver of Qt SQL, SQLite itself for the practice history,
# OpenSSL's crypto library for the options password, the echo canceller's
# library for listening, the General MIDI soundfont the synthesiser plays,
# and the fonts the dialogs are laid out in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libqt6sql6-sqlite, libsqlite3-0, libssl3, libspeexdsp1, timgm6mb-soundfont | sf2-soundfont-gm, fonts-liberation2")
# The music font draws the clefs; without it hand-drawn ones stand in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
