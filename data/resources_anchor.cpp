// The library carries the scrambled built-in bases as Qt resources.
namespace kk {
int resourcesAnchor() { return 0; }
}
