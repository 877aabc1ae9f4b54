// Placeholder until the window lands.
#include <cstdio>
int main() {
  std::fputs("quillion: the window is not built yet; use quillion-cli\n", stderr);
  return 1;
}
