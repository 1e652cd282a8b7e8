# Joins assets/text/*.txt into text/Langbase.json. See docs/text.md.
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/text/*.txt)
set(text_baker ${PROJECT_SOURCE_DIR}/tools/bake_text)
set(langbase ${DUNMERE_ASSETS}/text/Langbase.json)
# Their names are baked in every language, from the iso-codes package's translations.
set(countries ${PROJECT_SOURCE_DIR}/assets/data/countries.json)

add_custom_command(
  OUTPUT ${langbase}
  COMMAND ${PYTHON} -B ${text_baker}/bake_text.py --font ${FONT_Regular} --font ${FONT_Bold} --output ${langbase}
          --countries ${countries} ${text_sources}
  DEPENDS ${text_sources} ${countries} ${text_baker}/bake_text.py ${text_baker}/font_glyphs.py ${FONT_Regular}
          ${FONT_Bold}
  COMMENT "Baking texts")
add_custom_target(text_assets DEPENDS ${langbase})
add_dependencies(assets text_assets)

add_test(NAME bake_text_tests COMMAND ${PYTHON} -B -m unittest WORKING_DIRECTORY ${text_baker})
