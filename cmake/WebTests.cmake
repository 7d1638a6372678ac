# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build played in headless Chromium, once scripts/web has built it into build-web/ (skipped until
# then). Debian's python3, which has python3-websockets, drives the browser. The sanitizer build has nothing
# of its own to add to it.
if(NOT KORVAXE_SANITIZE)
  add_test(NAME web.browser
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/web/browser_test.py ${CMAKE_SOURCE_DIR}/build-web
            ${CMAKE_SOURCE_DIR}/assets)
  # Keys are held for real seconds, as in the end-to-end tests: it runs on its own.
  set_tests_properties(web.browser PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
endif()
