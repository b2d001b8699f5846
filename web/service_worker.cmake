# Writes SITE/service-worker.js from TEMPLATE: the site's FILES (full paths, parted by |) by
# their names in the site, and a version that is the digest of their contents. Any other
# file in SITE, left by an earlier build, is removed, so that the folder is this build's site.
string(REPLACE "|" ";" FILES "${FILES}")
set(names "")
set(contents "")
foreach(file ${FILES})
  file(RELATIVE_PATH name ${SITE} ${file})
  file(SHA256 ${file} digest)
  string(APPEND names "  '${name}',\n")
  string(APPEND contents "${name} ${digest}\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES "${names}")
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)

file(GLOB present LIST_DIRECTORIES false ${SITE}/*)
list(REMOVE_ITEM present ${FILES} ${SITE}/service-worker.js)
if(present)
  file(REMOVE ${present})
endif()
