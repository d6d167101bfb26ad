# The programs of tools/ run on the build machine, so they are a project of
# their own, configured and built with the host's compiler.
include(ExternalProject)

find_program(VX_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
set(VX_HOST_TOOLS_DIR ${PROJECT_BINARY_DIR}/tools)
set(VX_PRODUCT_TOOL ${VX_HOST_TOOLS_DIR}/product_tool)
set(VX_INSTALLER_SIZE_TOOL ${VX_HOST_TOOLS_DIR}/installer_size)

ExternalProject_Add(vx_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools
  BINARY_DIR ${VX_HOST_TOOLS_DIR}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VX_HOST_CXX} -DCMAKE_BUILD_TYPE=Release -DVANTORIX_WERROR=${VANTORIX_WERROR}
  # Its own build decides what is out of date.
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${VX_PRODUCT_TOOL} ${VX_INSTALLER_SIZE_TOOL}
  LOG_CONFIGURE ON
  LOG_OUTPUT_ON_FAILURE ON)
