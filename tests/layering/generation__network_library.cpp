// The song text logic links Qt Core alone: using a network class there
// must fail to link.
#include <QtNetwork/QTcpSocket>

int main()
{
    QTcpSocket socket;
    return socket.isOpen() ? 1 : 0;
}
